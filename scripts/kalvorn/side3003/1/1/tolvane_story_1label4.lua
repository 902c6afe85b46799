local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(主はこの娘を「$FIRSTNAME」と呼ぶ。わしを\n呼ぶ時より、よほど柔らかい声でな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('次は、たてがみね。じっとしてて。');","KWA();","NAM('馬');","MES('(うむ。そこだ、娘。首の付け根を、もう少\nし強く頼む)');","KWA();","EEN('label5');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
