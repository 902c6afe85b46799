local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(な、何その目……。もしかして、私に何か\n言えってこと？)');","KWA();","IFA('1','1','1');","IFN('じろじろ見ないでください','何を見てるんですか','黙って見返す');","IFT('label5','label8','label11');","IFS();","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
