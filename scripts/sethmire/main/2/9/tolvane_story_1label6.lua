local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('石けん水に息を吹き込んでいるのですね。');","KWA();","NAM('タムリゼル');","MES('これほど薄い膜が、丸く形を保つとは……興\n味深い。');","KWA();","EEN('label7');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
