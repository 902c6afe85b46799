local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それにな、急ぎの用があるのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('急ぎの用、ですか？');","KWA();","NAM('カルヴォルン');","MES('今朝、庭の桜を見た。花が開いておった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('桜が、どうかしたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それと勝手に入ってくることに、何の関係\nがあるの)');","KWA();","NAM('$OWNER');","NAR('言いたいことはたくさんあるのに、寝起きの\n頭ではうまく言葉にならない。');","KWA();","NAM('カルヴォルン');","MES('詳しいことは皆を集めてから話す。だが、そ\nの前に――');","KWA();","EEN('label5');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
