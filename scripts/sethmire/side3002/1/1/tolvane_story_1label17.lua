local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(こうなったら、奥の手だ)');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、覚悟しろよ。');","KWA();","NAM('$OWNER');","NAR('俺は布団の端をめくって、足の裏をくすぐっ\nてやった。');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんの足が、逃げるようにばたば\nた暴れる。');","KWA();","EEN('label18');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
