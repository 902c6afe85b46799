local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかった。今夜はおとなしく、ここで君の帰\nりを待っているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。すぐに戻りますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんの分も、何か買ってきますから。');","KWA();","NAM('オルラヴィン');","MES('うん、気をつけて。何かあったら、大きな声\nで僕を呼ぶんだよ。');","KWA();","EEN('label13');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
