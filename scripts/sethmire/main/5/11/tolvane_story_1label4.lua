local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ba_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主、お前も来い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私もですか？\u3000でも、着ていく服が……。');","KWA();","NAM('カルヴォルン');","MES('案ずるな。支度はすべて、セスマイアに整え\nさせた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは扇で、部屋の隅に置かれ\nた大きな箱を指した。');","KWA();","EEN('label5');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
