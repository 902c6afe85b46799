local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ba_up.png","chara/qk_04_f20b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あなたらしい。');","KWA();","NAM('タムリゼル');","MES('本当は、私一人で戻るつもりでした。罪を着\nせられるのは、私なのですから。');","KWA();","NAM('タムリゼル');","MES('ですが、あなたは皆を連れていくと。');","KWA();","EEN('label21');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
