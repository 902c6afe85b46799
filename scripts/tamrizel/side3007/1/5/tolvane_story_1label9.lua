local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('次は、米です。五人分ともなると、相当な量\nになります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんも来るかもしれませんし、多めにして\nおきましょうか。');","KWA();","NAM('タムリゼル');","MES('承知しました。米の袋は、私が担ぎます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重いですよ？\u3000私も半分……。');","KWA();","NAM('タムリゼル');","MES('結構です。かごはお返しします。卵を守って\nいなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(卵を守る係……。なんだか、頼りにされて\nるのか、されてないのか)');","KWA();","EEN('label10');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
