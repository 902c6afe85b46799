local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。その細い棒は何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これですか？\u3000温度計です。チョコを溶かす\n温度を測るんです。');","KWA();","NAM('カルヴォルン');","MES('温度を、測る……？');","KWA();","EEN('label5');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
