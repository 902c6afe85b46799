local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいんだ、$FIRSTNAMEちゃん。慰めなんか、い\nらねえよ。');","KWA();","NAM('セスマイア');","MES('もうやめだ。俺に菓子作りは向いてねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('慰めじゃありません。本当に、嬉しかったん\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(毎日、夜遅くまで台所で頑張ってたこと、\n知ってるから)');","KWA();","EEN('label3');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
