local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……目の前の人を、大切にせよと。殿は、そ\nう教えてくださいました。');","KWA();","NAM('$OWNER');","NAR('抱きしめられたまま、私は動けずにいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの胸の音が、聞こえる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('じっとしている','抱きしめ返す','名前を呼ぶ');","IFT('label2','label4','label7');","IFS();","EEN('NULL');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
