local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね。君の話を疑っているわけじゃない\nんだ。ただ、どうにも思い描けなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、私の説明が下手なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ、地図帳！\u3000学生の頃使っていたの\nが、私の部屋にあったはず)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(地図を見てもらえば、きっと一目でわかっ\nてもらえる)');","KWA();","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
