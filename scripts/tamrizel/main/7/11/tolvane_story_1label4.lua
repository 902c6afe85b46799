local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お別れを申し上げに参りました。門でお待ち\nしても、あなたは来られぬでしょうから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ばれて、ましたか。');","KWA();","NAM('タムリゼル');","MES('あなたのことです。城跡まで走ってこられる\nつもりだったでしょう。');","KWA();","NAM('$OWNER');","NAR('図星を指されて、私は何も言えなくなった。');","KWA();","EEN('label5');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
