local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('土をいじっていると、城の庭を思い出すよ。\nあの頃も、よくこうしていたんだ。');","KWA();","NAM('$OWNER');","NAR('主は土のついた手で額をぬぐった。戦場では\n一度も見せなかった顔である。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEが食べてくれると思うと、世話にも\n力が入るよ。');","KWA();","EEN('label8');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
