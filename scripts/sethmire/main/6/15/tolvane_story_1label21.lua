local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ba_up.png","chara/qk_04_f4b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('セスマイアは、あの方と離れることを、何よ\nり恐れています。');","KWA();","NAM('タムリゼル');","MES('連れていくのは、酷ではありませんか。');","KWA();","NAM('タムリゼル');","MES('あの男が、あんな顔で誰かを想うのを、私は\n初めて見ました。');","KWA();","EEN('label22');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
