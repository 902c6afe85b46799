local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その前に、何か話しておきたいことはある？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最後に、何を伝えよう)');","KWA();","IFA('1','1','1');","IFN('行かないでください','ありがとう','また会えますか');","IFT('label13','label15','label17');","IFS();","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
