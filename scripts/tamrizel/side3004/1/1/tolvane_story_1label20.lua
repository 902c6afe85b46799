local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('これは……この世の婚礼の衣装ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。結婚式で花嫁さんが着る、ウェディン\nグドレスです。');","KWA();","EEN('label21');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
