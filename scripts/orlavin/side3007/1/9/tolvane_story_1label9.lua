local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('黙っていれば、ばれないよ。どれにする？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、この桃色が多い串を。');","KWA();","NAM('オルラヴィン');","MES('それなら、僕が食べさせてあげよう。\n$FIRSTNAME、口を開けて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、また、ですか……？');","KWA();","NAM('$OWNER');","NAR('串を差し出したまま、オルラヴィンさんは楽\nしそうに私を見つめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('食べたい！','はい、あーんして','照れます');","IFT('label10','label15','label18');","IFS();","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
