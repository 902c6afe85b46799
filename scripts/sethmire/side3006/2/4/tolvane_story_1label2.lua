local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('うおおっ！\u3000これ、馬の毛を梳く道具じゃね\nえか！');","KWA();","NAM('セスマイア');","MES('俺が使っていいのか、$FIRSTNAMEちゃん！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎朝、馬のお世話を頑張ってますから。');","KWA();","EEN('label3');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
