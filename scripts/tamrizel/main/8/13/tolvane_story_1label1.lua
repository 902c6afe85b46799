local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('こちらを、ご覧ください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……図書館で借りてきた、郷土の歴史の\n本ですよね。');","KWA();","NAM('タムリゼル');","MES('栞を挟んでおきました。');","KWA();","EEN('label2');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
