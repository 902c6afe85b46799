local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめん、驚かせたね。君があんまり気持ちよ\nさそうに寝てたから。');","KWA();","NAM('オルラヴィン');","MES('寝顔を見ているうちに、僕までうとうとして\nしまったみたいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寝顔って……今朝も見てたんですか！？');","KWA();","EEN('label7');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
