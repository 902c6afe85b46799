local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('俺もこの時代に流れ着いてから、四年は戻る\n方法ばかり探していたよ。');","KWA();","NAM('榊');","MES('嵐の夜を待って、雷の落ちた場所を巡って。\n古い書物も手当たり次第に読んだ。');","KWA();","NAM('榊');","MES('でも、何ひとつ変わらなかった。俺は今も、\nこうしてここにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四年も……。一人で、知らない時代で)');","KWA();","NAM('$OWNER');","NAR('穏やかに語る榊さんの横顔を、私は改めて不\n思議な思いで見つめた。');","KWA();","EEN('label6');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
