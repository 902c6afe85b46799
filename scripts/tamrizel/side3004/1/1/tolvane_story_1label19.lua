local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿？\u3000どうなさいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつか着てみたいなんて、子どもみたいか\nな)');","KWA();","NAM('$OWNER');","NAR('私の視線を追って、タムリゼルさんもドレス\nのほうへ目を向けた。');","KWA();","EEN('label20');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
