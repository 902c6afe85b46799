local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02aa_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('……ちっ、久しぶりに着ると重てえな、この\n鎧。');","KWA();","NAM('$OWNER');","NAR('戸の隙間からのぞくと、廊下に鎧姿のセスマ\nイアさんが立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん……あの嵐の夜に見た姿、\nそのままだ)');","KWA();","NAM('セスマイア');","MES('なあ！\u3000お前、よくそんな涼しい顔で着てら\nれるな。');","KWA();","EEN('label6');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
