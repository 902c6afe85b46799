local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな、$FIRSTNAME。夢は夢だ。');","KWA();","NAM('カルヴォルン');","MES('俺は今、ここにおる。お前の隣にな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……いつか、どうなるかなんて、誰にも\nわかりません。');","KWA();","NAM('カルヴォルン');","MES('わからぬ先のことで、今日の花を見逃すつも\nりか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そうだよね。今日は、今日なんだ)');","KWA();","EEN('label2');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
