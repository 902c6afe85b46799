local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f3_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('参りましょう。ぐずぐずしていると、飯はセ\nスマイアが平らげてしまいます。');","KWA();","NAM('$OWNER');","NAR('そう言って、タムリゼルさんは先に立って家\nのほうへ歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、待ってください！');","KWA();","EEN('label13');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
