local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おい待て。ひよっこって、俺のことか？');","KWA();","NAM('セスマイア');","MES('あの箱が勝手に光って唸るから、つい身構え\nただけだろうが！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、さっき台所で騒いでたの、それだった\nんだ)');","KWA();","EEN('label3');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
