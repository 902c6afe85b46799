local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('(眠れぬから顔を見に来た、などと言えるも\nのか)');","KWA();","NAM('$OWNER');","NAR('返す言葉を探すうちに、夜気が二人の間をひ\nやりと流れていく。');","KWA();","NAM('カルヴォルン');","MES('(……いや。言わねば、追い出されて終わり\nだ)');","KWA();","EEN('label16');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
