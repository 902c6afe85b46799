local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、僕らは僕らで、ちゃんと何か考えてお\nくよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000皆さんも、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、明日はにぎやかな一日になりそ\nう)');","KWA();","EEN('label9');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
