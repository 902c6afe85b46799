local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('行くぞ、$FIRSTNAME。こんなところに、お前を\n一人で置いてはおけぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください……！');","KWA();","NAM('$OWNER');","NAR('手首を掴まれた瞬間、ずっと堪えていたもの\nが、ぽろりとこぼれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私、ここで書きたいんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('不人気のコラムでも、私の言葉を載せてもら\nえる、たったひとつの場所なんです。');","KWA();","EEN('label6');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
