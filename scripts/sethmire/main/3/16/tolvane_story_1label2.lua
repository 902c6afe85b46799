local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。故郷の夕焼けも、こんな色だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(話すって決めたのに、いざとなると言葉が\n出てこない)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは急かすでもなく、私の歩幅\nに合わせてくれている。');","KWA();","NAM('$OWNER');","NAR('包まれた手に、少しだけ力がこもった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('話を聞いてもらう','このまま歩く','やっぱり黙っておく');","IFT('label3','label6','label9');","IFS();","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
