local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('わかってはいたけど、堪えるね……。殿は、\n城の皆は、どうなったんだろうね。');","KWA();","NAM('セスマイア');","MES('くそっ。俺たちがいりゃ、そんなことにはさ\nせなかったのによ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが唇を噛み、悔しそうに顔を\nそむける。');","KWA();","EEN('label7');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
