local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('上か下か、どちらかであろう。ならば下だ。');","KWA();","NAM('カルヴォルン');","MES('勘というものは、戦場ではよく当たる。');","KWA();","EEN('label4');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
