local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('テレビを見ていたカルヴォルンさんが、湯の\nみを置いて私に向き直った。');","KWA();","NAM('カルヴォルン');","MES('贈り物の日なのだろう。ならば俺に寄越せ。\n手を抜いたら承知せんぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……今、なんて？)');","KWA();","EEN('NULL');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
