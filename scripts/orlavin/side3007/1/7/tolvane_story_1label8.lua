local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はい、$FIRSTNAME。口を開けて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、自分で食べられますよ……！');","KWA();","NAM('オルラヴィン');","MES('指が粉だらけだろう？\u3000遠慮しないで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(たしかに、手は粉まみれだけど……)');","KWA();","NAM('オルラヴィン');","MES('ほら、あーん。');","KWA();","EEN('label9');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
