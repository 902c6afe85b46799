local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの嵐の夜、この人たちのお城は燃えて、\n落ちてしまった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それを知ったら、みんなはどう思うだろう)');","KWA();","NAM('$OWNER');","NAR('口ごもる私を、四人が黙って見つめている。');","KWA();","EEN('label4');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
