local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんは？\u3000今日は、どんな一日だっ\nた？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は……。');","KWA();","IFA('1','1','1');","IFN('散々な一日でした','いつもどおり順調でした','すごく楽しい一日でした');","IFT('label14','label17','label18');","IFS();","EEN('NULL');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
