local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('帰ってください。これは私の問題ですから。');","KWA();","NAM('カルヴォルン');","MES('帰らぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここで騒ぎになったら、本当に居場所がなく\nなっちゃうんです。');","KWA();","EEN('label8');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
