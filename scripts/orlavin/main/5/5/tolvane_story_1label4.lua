local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ。行ってらっしゃいの前に、一つお願い\nがあるんだ。');","KWA();","NAM('オルラヴィン');","MES('君が今日一日頑張れるように、おまじないを\nさせて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おまじないって、もしかしてあの……？)');","KWA();","IFA('1','1','1');","IFN('またですか？','それなら、ぜひ','遅れるから、また今度');","IFT('label5','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
