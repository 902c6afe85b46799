local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_sup.png","chara/qk_02_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('顔を寄せてみると、$FIRSTNAMEちゃんの頬に、\n袖の跡がくっきりついてた。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、ほっぺたに袖の跡がついて\nるぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！');","KWA();","NAM('$OWNER');","NAR('慌てて顔を押さえる$FIRSTNAMEちゃんがおかし\nくて、俺はとうとう吹き出した。');","KWA();","EEN('label17');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
