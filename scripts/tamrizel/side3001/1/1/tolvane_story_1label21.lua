local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(今、何と……)');","KWA();","NAM('$OWNER');","NAR('あの方は眉を寄せ、小さく身じろぎをした。\n悪い夢を見ているのかもしれない。');","KWA();","NAM('$OWNER');","NAR('私はわずかに身を乗り出し、声を低くした。');","KWA();","NAM('$OWNER');","NAR('驚かせぬよう、ささやくほどの声で。');","KWA();","EEN('label22');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
