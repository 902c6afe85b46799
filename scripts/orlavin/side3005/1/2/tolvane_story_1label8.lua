local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その人は幸せだね。$FIRSTNAMEにそこまで言わ\nせるなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか自分のことだなんて、思ってもいな\nいみたい)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
