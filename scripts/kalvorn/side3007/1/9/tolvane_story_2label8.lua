local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ふむ。これほどの人出では、探すのも骨が折\nれるな。');","KWA();","NAM('$OWNER');","NAR('満開の桜の下、カルヴォルンさんは人波の向\nこうへ目をこらした。');","KWA();","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
