local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ふと隣を見ると、いつの間にかオルラヴィン\nさんがすぐそばに座っていた。');","KWA();","NAM('$OWNER');","NAR('肩が触れそうなほど近くで、じっと私の顔を\nのぞき込んでくる。');","KWA();","NAM('オルラヴィン');","MES('心配しないで。僕らがこの家に落ちてきたの\nは、偶然じゃない気がする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('偶然じゃない、ですか？');","KWA();","EEN('label7');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
