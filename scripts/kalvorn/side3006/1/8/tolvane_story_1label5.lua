local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s003_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。あれは何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('パフェです。アイスや果物を、器に高く盛っ\nたお菓子なんですけど……。');","KWA();","NAM('カルヴォルン');","MES('この世の菓子は、城の石垣ほどに積み上げる\nのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの大きさは、四、五人で食べる用ですね。');","KWA();","EEN('label6');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
