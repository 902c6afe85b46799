local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(あの頃は、刀を抱いて夜を明かしたものだ)');","KWA();","NAM('$OWNER');","NAR('今の私の手に、刀はない。それが不思議と、\n心細くはなかった。');","KWA();","NAM('$OWNER');","NAR('時計の針が進む音ばかりが、やけに大きく耳\nについた。');","KWA();","EEN('label17');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
