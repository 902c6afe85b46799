local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('やめよ。貴様らの言い合いを聞いていると、\n頭が痛くなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、喧嘩しないでお留守番できるんです\nか……？');","KWA();","NAM('カルヴォルン');","MES('案ずるな。俺がいる限り、屋敷で騒ぎは起こ\nさせぬ。');","KWA();","EEN('label15');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
