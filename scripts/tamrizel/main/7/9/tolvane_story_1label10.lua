local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この家に来てからは、あなたの相手もしてく\nれたようですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あの満月の夜は、この子の背中で元気\nをもらいました。');","KWA();","EEN('NULL');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
