local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('じゃあ、約束してくれる？');","KWA();","NAM('オルラヴィン');","MES('困ったときは、僕の名前を呼んで。どこにい\nても、必ず駆けつけるから。');","KWA();","NAM('オルラヴィン');","MES('僕は本気だよ、$FIRSTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう答えよう)');","KWA();","IFA('1','1','1');","IFN('困ったときは必ず呼びます','心配しすぎですよ','自分で何とかできますから');","IFT('label5','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
