local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f1c_lg_r.png","chara/qk_01ad_lg_l.png","chara/qk_01_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('ただ、一つだけ。あなたの治める国を、この\n世の書物で読ませてください。');","KWA();","NAM('タムリゼル');","MES('良き国であったと、四百年の後に、私に教え\nてください。');","KWA();","NAM('カルヴォルン');","MES('言われるまでもない。貴様が羨むほどの国に\nしてやる。');","KWA();","EEN('label6');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
