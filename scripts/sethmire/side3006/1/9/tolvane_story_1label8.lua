local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('君は毎日、これに乗って仕事に行ってんのか\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、もう慣れました。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは感心したように、吊り革を\nしげしげと眺めている。');","KWA();","EEN('label9');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
