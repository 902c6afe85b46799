local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お、下ろしてください！\u3000恥ずかしいです！');","KWA();","NAM('$OWNER');","NAR('娘を背負ったまま、主は平然と膝の曲げ伸ば\nしを続けておる。');","KWA();","NAM('セスマイア');","MES('あと十回な。落ちねえように、しっかりつか\nまってろよ。');","KWA();","EEN('label14');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
