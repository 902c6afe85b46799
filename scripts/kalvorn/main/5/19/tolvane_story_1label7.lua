local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg","chara/qk_01bb_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今宵は、お前の祝いだ。望みを申せ、\n$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('どこへでも、連れていってやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(望み……)');","KWA();","IFA('1','1','1');","IFN('星が見たい','歩きたいです','隣にいて');","IFT('label8','label9','label14');","IFS();","EEN('NULL');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
