local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(無防備な顔をしおって。これで家主とは聞\nいて呆れる)');","KWA();","NAM('$OWNER');","NAR('枕元に膝をつくと、$FIRSTNAMEの髪がひと筋、\n頬にかかっているのが見えた。');","KWA();","EEN('label10');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
