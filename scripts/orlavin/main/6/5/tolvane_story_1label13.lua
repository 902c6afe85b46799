local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('帰ってきたら、今度こそ、あいつを逃がすん\nじゃねえぞ。');","KWA();","NAM('セスマイア');","MES('待つ番じゃなくて、君のほうが捕まえる番だ\nぜ。');","KWA();","EEN('label14');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
